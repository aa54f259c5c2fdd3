# Build rules shared by every component.
#
#   bri_add_layers(<table>)   the program's libraries, one per layer (cmake/layers.txt)
#   bri_library(<name> [PORTABLE] SOURCES ... [LIBS ...])   test helpers and stand-ins
#   bri_test(<name> [PORTABLE] SOURCES ... [LIBS ...] [WRAPPER script])
#   bri_program(<name> SOURCES ... [LIBS ...])
#
# PORTABLE code includes no Windows header; it is built in all three
# configurations. Everything else exists only in the Windows builds.

if(CMAKE_SYSTEM_NAME STREQUAL "Windows")
  set(BRI_WINDOWS ON)
  enable_language(RC)  # windres: dialog templates, accelerators, pictures
else()
  set(BRI_WINDOWS OFF)
endif()

set(BRI_COMMON_WARNINGS -Wall -Wextra -Wno-unused-parameter)

# The native build carries debug information: it names the build folder
# relative to the repository, so a compile in another clone is the same
# compile and ccache hits it (googletest and everything else below get it too).
if(NOT BRI_WINDOWS)
  set(BRI_DEBUG_PREFIX_MAP -fdebug-prefix-map=${PROJECT_SOURCE_DIR}=.)
  add_compile_options(${BRI_DEBUG_PREFIX_MAP})
endif()

add_library(bri_options INTERFACE)
target_include_directories(bri_options INTERFACE ${PROJECT_SOURCE_DIR}/src)
target_compile_options(bri_options INTERFACE ${BRI_COMMON_WARNINGS})
if(BRI_WINDOWS)
  # ANSI build for Windows 7 and later; the one wrapper header includes <windows.h>.
  target_compile_definitions(bri_options INTERFACE _WIN32_WINNT=0x0601 WINVER=0x0601 _WIN32_IE=0x0800 NOMINMAX STRICT)
  # Static runtime: the program and the tests run with nothing beside them.
  target_link_options(bri_options INTERFACE -static -static-libgcc -static-libstdc++)
elseif(BRI_SANITIZE)
  target_compile_options(bri_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(bri_options INTERFACE -fsanitize=address,undefined)
endif()

# Precompiled headers for the Windows builds: the Windows headers alone cost
# seconds per source file, and gtest another two per test file. One
# precompiled header per kind of target is built once and reused by every
# Win32 library, program and test (same flags, so GCC accepts it). Portable
# code gets none: it must keep compiling without the Windows headers.
if(BRI_WINDOWS)
  set(BRI_PCH_HEADERS
    ${PROJECT_SOURCE_DIR}/src/platform/win32/windows_api.h
    <algorithm> <cstdint> <functional> <map> <memory> <optional> <string> <string_view> <vector>)
  # Written only when its text changes: the run and test commands configure
  # on every start, and a newer file compiles both precompiled headers'
  # objects again.
  file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/bri_pch.cpp CONTENT "// the precompiled headers' own source\n")
  add_library(bri_pch_win32 STATIC ${CMAKE_BINARY_DIR}/bri_pch.cpp)
  target_link_libraries(bri_pch_win32 PUBLIC bri_options)
  target_precompile_headers(bri_pch_win32 PRIVATE ${BRI_PCH_HEADERS})
endif()

function(_bri_use_pch name kind)
  if(BRI_WINDOWS AND TARGET bri_pch_${kind})
    target_precompile_headers(${name} REUSE_FROM bri_pch_${kind})
  endif()
endfunction()

# One static library per layer of the table (see cmake/layers.txt for its
# form): bri_<layer> from every .cpp file below the layer's folders (new files
# need no edit here; "testing" folders are left to their own CMakeLists.txt),
# and bri_<layer>_portable from those of them that the table names portable.
# The portable library exists in every configuration, bri_<layer> only in the
# Windows builds, where it links its portable part. Each layer has a tier of
# its own and links every layer of the tiers below, as it may include them; a
# layer whose folders hold no source yet has no library.
function(bri_add_layers table)
  set(src ${PROJECT_SOURCE_DIR}/src)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${table})
  file(STRINGS ${table} lines)
  set(layers)
  set(portable_globs)
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "#.*" "" line "${line}")
    string(REGEX MATCHALL "[^ \t]+" words "${line}")
    list(LENGTH words count)
    if(count LESS 2)
      continue()
    endif()
    list(POP_FRONT words first)
    if(first STREQUAL "portable")
      list(TRANSFORM words PREPEND ${src}/)
      list(APPEND portable_globs ${words})
    else()
      list(POP_FRONT words tier)
      # The libraries link one way only, from a tier to those below it.
      if(DEFINED layer_of_tier_${tier})
        message(FATAL_ERROR "${table}: ${layer_of_tier_${tier}} and ${first} share tier ${tier}; "
                            "each layer has a tier of its own")
      endif()
      set(layer_of_tier_${tier} ${first})
      list(APPEND layers ${first})
      set(tier_${first} ${tier})
      set(folders_${first} ${words})
      foreach(folder IN LISTS words)
        set(owner_${folder} ${first})
      endforeach()
    endif()
  endforeach()
  file(GLOB portable_sources CONFIGURE_DEPENDS ${portable_globs})

  foreach(layer IN LISTS layers)
    set(globs ${folders_${layer}})
    list(TRANSFORM globs APPEND /*.cpp)
    list(TRANSFORM globs PREPEND ${src}/)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${globs})
    set(portable)
    set(win32)
    foreach(source IN LISTS sources)
      file(RELATIVE_PATH path ${src} ${source})
      if(path MATCHES "(^|/)testing/")
        continue()
      endif()
      # The nearest folder named in the table decides the layer.
      get_filename_component(dir ${path} DIRECTORY)
      while(NOT DEFINED owner_${dir})
        get_filename_component(dir ${dir} DIRECTORY)
      endwhile()
      if(NOT owner_${dir} STREQUAL layer)
        continue()
      endif()
      if(source IN_LIST portable_sources)
        list(APPEND portable ${source})
      else()
        list(APPEND win32 ${source})
      endif()
    endforeach()
    # Layers compile as unity builds (batches of the layer's sources compiled
    # together): the headers, the precompiled one included, are read once
    # per batch instead of once per file. So a name in a source file's
    # anonymous namespace must not repeat in another source file of its layer.
    if(portable)
      add_library(bri_${layer}_portable STATIC ${portable})
      target_link_libraries(bri_${layer}_portable PUBLIC bri_options)
      set_target_properties(bri_${layer}_portable PROPERTIES UNITY_BUILD ON)
    endif()
    if(BRI_WINDOWS AND win32)
      add_library(bri_${layer} STATIC ${win32})
      target_link_libraries(bri_${layer} PUBLIC bri_options)
      set_target_properties(bri_${layer} PROPERTIES UNITY_BUILD ON)
      _bri_use_pch(bri_${layer} win32)
    elseif(BRI_WINDOWS AND portable)
      add_library(bri_${layer} INTERFACE)
    endif()
    if(TARGET bri_${layer} AND portable)
      target_link_libraries(bri_${layer} INTERFACE bri_${layer}_portable)
    endif()
  endforeach()

  foreach(layer IN LISTS layers)
    foreach(other IN LISTS layers)
      if(NOT tier_${other} LESS tier_${layer})
        continue()
      endif()
      foreach(kind _portable "")
        if(TARGET bri_${layer}${kind} AND TARGET bri_${other}${kind})
          target_link_libraries(bri_${layer}${kind} INTERFACE bri_${other}${kind})
        endif()
      endforeach()
    endforeach()
  endforeach()

endfunction()

function(bri_add_component_folders root)
  file(GLOB_RECURSE lists RELATIVE ${root} CONFIGURE_DEPENDS ${root}/*/CMakeLists.txt)
  list(SORT lists)
  foreach(list_file IN LISTS lists)
    get_filename_component(dir ${list_file} DIRECTORY)
    add_subdirectory(${root}/${dir})
  endforeach()
endfunction()

function(_bri_parse prefix)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "PORTABLE;WIN32_GUI" "WRAPPER" "SOURCES;LIBS")
  set(${prefix}_PORTABLE ${ARG_PORTABLE} PARENT_SCOPE)
  set(${prefix}_WIN32_GUI ${ARG_WIN32_GUI} PARENT_SCOPE)
  set(${prefix}_SOURCES ${ARG_SOURCES} PARENT_SCOPE)
  set(${prefix}_LIBS ${ARG_LIBS} PARENT_SCOPE)
  set(${prefix}_WRAPPER ${ARG_WRAPPER} PARENT_SCOPE)
endfunction()

function(bri_library name)
  _bri_parse(L ${ARGN})
  if(NOT L_PORTABLE AND NOT BRI_WINDOWS)
    return()
  endif()
  add_library(${name} STATIC ${L_SOURCES})
  target_link_libraries(${name} PUBLIC bri_options ${L_LIBS})
  if(NOT L_PORTABLE)
    _bri_use_pch(${name} win32)
  endif()
endfunction()

function(bri_test name)
  _bri_parse(T ${ARGN})
  if(NOT BRI_TESTS OR (NOT T_PORTABLE AND NOT BRI_WINDOWS))
    return()
  endif()
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE bri_options ${T_LIBS} GTest::gtest_main GTest::gmock)
  # Test programs compile as unity builds too: each batch reads gtest and the
  # precompiled header once. Names in a test file's anonymous namespace must
  # not repeat in another file of the same test program.
  set_target_properties(${name} PROPERTIES UNITY_BUILD ON)
  if(NOT T_PORTABLE)
    _bri_use_pch(${name} test)
  endif()
  # A Windows test program runs from a copy of its folder of the run's own:
  # what the program keeps beside itself, and what the test changes there,
  # is never another run's (scripts/run-from-private-copy.sh).
  set(private_copy)
  if(BRI_WINDOWS)
    set(private_copy bash ${PROJECT_SOURCE_DIR}/scripts/run-from-private-copy.sh $<TARGET_FILE:${name}>)
  endif()
  if(T_WRAPPER)
    # A wrapper script sets up what the test needs outside the program (for
    # example linked pseudo-terminals) and runs the program with the emulator.
    add_test(NAME ${name} COMMAND ${private_copy} bash ${T_WRAPPER} ${CMAKE_CROSSCOMPILING_EMULATOR}
                                  $<TARGET_FILE:${name}> --gtest_brief=1)
  else()
    add_test(NAME ${name} COMMAND ${private_copy} ${CMAKE_CROSSCOMPILING_EMULATOR} $<TARGET_FILE:${name}> --gtest_brief=1)
  endif()
  set_tests_properties(${name} PROPERTIES TIMEOUT 300)
endfunction()

function(bri_program name)
  _bri_parse(P ${ARGN})
  if(NOT BRI_WINDOWS)
    return()
  endif()
  add_executable(${name} WIN32 ${P_SOURCES})
  target_link_libraries(${name} PRIVATE bri_options ${P_LIBS})
  _bri_use_pch(${name} win32)
endfunction()

# Copies the report forms of resources/PayRep into a "PayRep" folder beside
# a program or test, where the report runtime is told to find them.
function(bri_report_forms target)
  if(NOT TARGET ${target})
    return()
  endif()
  file(GLOB forms CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/resources/PayRep/*.rp3)
  set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${target}_payrep.stamp)
  add_custom_command(OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -E make_directory $<TARGET_FILE_DIR:${target}>/PayRep
    COMMAND ${CMAKE_COMMAND} -E copy ${forms} $<TARGET_FILE_DIR:${target}>/PayRep
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS ${forms}
    VERBATIM)
  add_custom_target(${target}_payrep DEPENDS ${stamp})
  add_dependencies(${target} ${target}_payrep)
endfunction()

# Copies the slide-show pictures that tools/imagegen draws (folder DidOzov)
# beside a program or test that links bri_resources, whose build draws them.
function(bri_slide_pictures target)
  if(NOT TARGET ${target})
    return()
  endif()
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E copy_directory ${CMAKE_BINARY_DIR}/resources/pictures/DidOzov
            $<TARGET_FILE_DIR:${target}>/DidOzov
    VERBATIM)
endfunction()

# The Excel export's template workbook, written during the build by
# resources/CMakeLists.txt (target bri_xls_template).
set(BRI_XLS_TEMPLATE ${CMAKE_BINARY_DIR}/resources/QZXLS.TEM)

# Copies the template workbook "QZXLS.TEM" beside a program or test, where
# the list views' Excel export looks for it. The copy is a file of the build,
# not a step of the link: a build puts it back when it is missing.
function(bri_xls_template target)
  if(NOT TARGET ${target})
    return()
  endif()
  get_target_property(folder ${target} RUNTIME_OUTPUT_DIRECTORY)
  if(NOT folder)
    get_target_property(folder ${target} BINARY_DIR)
  endif()
  add_custom_command(OUTPUT ${folder}/QZXLS.TEM
    COMMAND ${CMAKE_COMMAND} -E copy ${BRI_XLS_TEMPLATE} ${folder}/QZXLS.TEM
    DEPENDS ${BRI_XLS_TEMPLATE} bri_xls_template
    VERBATIM)
  add_custom_target(${target}_xls_template DEPENDS ${folder}/QZXLS.TEM)
  add_dependencies(${target} ${target}_xls_template)
endfunction()

