# Warnings as errors for everything we write; third-party headers come in as system includes.
add_library(cp_warnings INTERFACE)
target_compile_options(cp_warnings INTERFACE
  -Wall -Wextra -Wpedantic -Werror
  -Wnon-virtual-dtor -Woverloaded-virtual -Wno-missing-field-initializers)
# GCC 12 reports impossible overlaps inside std::string at -O3 (its bug 105329); not our code.
# Clang (the fuzz preset) has no -Wshadow=local.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  target_compile_options(cp_warnings INTERFACE -Wshadow=local -Wno-restrict)
endif()

if(CROWDPULL_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()
