#!/usr/bin/env bash
# The peer of PoissonDiscSampling::GeneratePoints: the npm package fast-2d-poisson-disk-sampling
# run by node over an 800 × 800 region, radius 4, 30 tries. Installs the package into a scratch
# folder when it is missing, then prints "points N" and "points_per_second N": all points over
# the CPU time of ten runs after a warm-up (CPU time, as Google Benchmark counts it, so that a
# busy machine slows both sides alike), and "wall_points_per_second N" over the elapsed time.
set -euo pipefail
scratch="${CROWDPULL_BENCH_SCRATCH:-${TMPDIR:-/tmp}/crowdpull-bench-peers}"
command -v node >/dev/null || { echo "node is not installed (make bench-deps installs it)"; exit 1; }
if [ ! -d "$scratch/node_modules/fast-2d-poisson-disk-sampling" ]; then
  command -v npm >/dev/null || { echo "npm is not installed (make bench-deps installs it)"; exit 1; }
  mkdir -p "$scratch"
  npm install --silent --no-audit --no-fund --prefix "$scratch" fast-2d-poisson-disk-sampling >&2
fi
cd "$scratch"
node - <<'JS'
const Sampler = require('fast-2d-poisson-disk-sampling');
const options = { shape: [800, 800], radius: 4, tries: 30 };
const run = () => new Sampler(options).fill().length;
for (let i = 0; i < 3; i++) run();  // warm-up
let points = 0;
const runs = 10;
const cpu0 = process.cpuUsage(), t0 = process.hrtime.bigint();
for (let i = 0; i < runs; i++) points += run();
const wall = Number(process.hrtime.bigint() - t0) / 1e9;
const cpu = process.cpuUsage(cpu0), cpuSeconds = (cpu.user + cpu.system) / 1e6;
console.log(`points ${Math.round(points / runs)}`);
console.log(`points_per_second ${Math.round(points / cpuSeconds)}`);
console.log(`wall_points_per_second ${Math.round(points / wall)}`);
JS
