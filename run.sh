#!/usr/bin/env bash
# Installs what is missing, builds the game and plays it. Arguments go to the game.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)

"$root/tools/install-packages.sh"
cmake -S "$root" --preset release >/dev/null
cmake --build "$root/build" --target gobble-globes
exec "$root/build/bin/gobble-globes" "$@"
