# Sourced by test.sh and build-program.sh (which the run command builds
# through): sets `launcher` to the CMake arguments that compile through
# ccache, and ccache's settings.
#
# ccache keeps compile results between runs and worktrees: paths relative to
# the repository root, and the precompiled headers' sloppiness. Only a cache
# that earlier builds filled is used: on an empty one every compile misses,
# and a miss costs about half a compile more (ccache preprocesses the file
# and reads the 200-300 MB precompiled header), which would make a fresh
# machine's first run the slowest. Needs `root`, the repository's folder.
launcher=()
export CCACHE_DIR=${CCACHE_DIR:-$HOME/.ccache}
if command -v ccache >/dev/null && compgen -G "$CCACHE_DIR/[0-9a-f]" >/dev/null; then
  export CCACHE_BASEDIR=$root
  export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
  launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  echo "== ccache: $CCACHE_DIR"
fi
