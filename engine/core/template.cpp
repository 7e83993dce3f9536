/*
 * Derives a template's name from its path: "ui/Button" gives "Button", and "Button" stays whole.
 */
#include "engine/core/template.h"

namespace engine {

Template::Template(std::string path, Builder builder)
    : path_(std::move(path)), builder_(std::move(builder)) {
  const auto slash = path_.rfind('/');
  name_ = slash == std::string::npos ? path_ : path_.substr(slash + 1);
}

}  // namespace engine
