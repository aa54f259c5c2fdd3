# Build rules shared by every component.
#
#   bri_library(<name> [PORTABLE] SOURCES ... [LIBS ...])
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
  file(WRITE ${CMAKE_BINARY_DIR}/bri_pch.cpp "// the precompiled headers' own source\n")
  add_library(bri_pch_win32 STATIC ${CMAKE_BINARY_DIR}/bri_pch.cpp)
  target_link_libraries(bri_pch_win32 PUBLIC bri_options)
  target_precompile_headers(bri_pch_win32 PRIVATE ${BRI_PCH_HEADERS})
endif()

function(_bri_use_pch name kind)
  if(BRI_WINDOWS AND TARGET bri_pch_${kind})
    target_precompile_headers(${name} REUSE_FROM bri_pch_${kind})
  endif()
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
  if(NOT T_PORTABLE)
    _bri_use_pch(${name} test)
  endif()
  if(T_WRAPPER)
    # A wrapper script sets up what the test needs outside the program (for
    # example linked pseudo-terminals) and runs the program with the emulator.
    add_test(NAME ${name} COMMAND bash ${T_WRAPPER} ${CMAKE_CROSSCOMPILING_EMULATOR} $<TARGET_FILE:${name}> --gtest_brief=1)
  else()
    add_test(NAME ${name} COMMAND ${name} --gtest_brief=1)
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
