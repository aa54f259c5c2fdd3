# libFuzzer targets of the portable core, native builds only.
#
#   bri_fuzz_target(<name> SOURCE <file> FROM <glob below src/>... SECONDS <n>
#                   SEEDS <folder>... [SEED_WRITER <target>])
#
# libFuzzer comes with clang, and clang's sanitizer runtimes do not mix with
# the objects g++ builds for the native tests, so clang compiles the target
# and the portable sources it reaches (FROM: globs such as
# "platform/tables/*.cpp"; name every folder whose code it calls) here, one
# command per file (Ninja runs them in parallel; the compiler launcher,
# ccache, caches them as it does the others). ctest runs it for SECONDS on
# the seed folders; new inputs go to a corpus folder in the build tree, the
# seeds stay as they are.
# A SEED_WRITER program (built by the native compiler) writes further seeds
# into the folder given as its argument before the run.
if(BRI_WINDOWS OR NOT BRI_TESTS)
  function(bri_fuzz_target name)
  endfunction()
  return()
endif()
find_program(BRI_CLANGXX NAMES clang++ clang++-14 REQUIRED)

function(bri_fuzz_target name)
  cmake_parse_arguments(PARSE_ARGV 1 F "" "SOURCE;SECONDS;SEED_WRITER" "FROM;SEEDS")
  set(sources ${CMAKE_CURRENT_SOURCE_DIR}/${F_SOURCE})
  foreach(pattern IN LISTS F_FROM)
    file(GLOB found CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${pattern})
    list(APPEND sources ${found})
  endforeach()

  set(flags -std=c++20 -O1 -g ${BRI_DEBUG_PREFIX_MAP} -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined)
  set(objects)
  foreach(source IN LISTS sources)
    file(RELATIVE_PATH object_name ${PROJECT_SOURCE_DIR} ${source})
    string(MAKE_C_IDENTIFIER ${object_name} object_name)
    set(object ${CMAKE_CURRENT_BINARY_DIR}/objects/${object_name}.o)
    add_custom_command(
      OUTPUT ${object}
      COMMAND ${CMAKE_CXX_COMPILER_LAUNCHER} ${BRI_CLANGXX} ${flags} -I${PROJECT_SOURCE_DIR}/src -I${CMAKE_CURRENT_SOURCE_DIR}/..
              -MD -MF ${object}.d -c ${source} -o ${object}
      DEPFILE ${object}.d
      DEPENDS ${source}
      VERBATIM)
    list(APPEND objects ${object})
  endforeach()

  set(fuzzer ${CMAKE_CURRENT_BINARY_DIR}/${name}er)
  add_custom_command(OUTPUT ${fuzzer}
                     COMMAND ${BRI_CLANGXX} ${flags} ${objects} -o ${fuzzer}
                     DEPENDS ${objects}
                     COMMENT "Linking the fuzz target ${name} with clang"
                     VERBATIM)
  set(seeds ${F_SEEDS})
  set(outputs ${fuzzer})
  if(F_SEED_WRITER)
    set(written ${CMAKE_CURRENT_BINARY_DIR}/written_seeds)
    add_custom_command(OUTPUT ${written}.stamp
                       COMMAND ${CMAKE_COMMAND} -E make_directory ${written}
                       COMMAND ${F_SEED_WRITER} ${written}
                       COMMAND ${CMAKE_COMMAND} -E touch ${written}.stamp
                       DEPENDS ${F_SEED_WRITER}
                       COMMENT "Writing the seeds of ${name}"
                       VERBATIM)
    list(APPEND seeds ${written})
    list(APPEND outputs ${written}.stamp)
  endif()
  add_custom_target(${name} ALL DEPENDS ${outputs})

  set(corpus ${CMAKE_CURRENT_BINARY_DIR}/corpus)
  file(MAKE_DIRECTORY ${corpus} ${CMAKE_CURRENT_BINARY_DIR}/objects)
  add_test(NAME ${name}
           COMMAND ${fuzzer} -max_total_time=${F_SECONDS} -timeout=10 -rss_limit_mb=2048 -print_final_stats=1
                   -artifact_prefix=${CMAKE_CURRENT_BINARY_DIR}/ ${corpus} ${seeds})
  math(EXPR limit "${F_SECONDS} + 75")
  set_tests_properties(${name} PROPERTIES TIMEOUT ${limit})
endfunction()
