# GoogleTest compiled from the sources of Debian's googletest package by the
# compiler of the configuration, so the Windows tests link a Windows gtest.
set(BRI_GTEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest sources")
if(NOT EXISTS ${BRI_GTEST_SOURCE}/CMakeLists.txt)
  message(FATAL_ERROR "GoogleTest sources not found in ${BRI_GTEST_SOURCE} (Debian package googletest)")
endif()
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
set(BUILD_GMOCK ON CACHE BOOL "" FORCE)
add_subdirectory(${BRI_GTEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
foreach(t gtest gtest_main gmock)
  if(BRI_WINDOWS)
    target_link_options(${t} INTERFACE -static -static-libgcc -static-libstdc++)
  elseif(BRI_SANITIZE)
    target_compile_options(${t} PRIVATE -fsanitize=address,undefined)
  endif()
endforeach()

# The tests' precompiled header: the Windows headers and gtest with gmock.
if(BRI_WINDOWS)
  add_library(bri_pch_test STATIC ${CMAKE_BINARY_DIR}/bri_pch.cpp)
  target_link_libraries(bri_pch_test PUBLIC bri_options GTest::gtest GTest::gmock)
  target_precompile_headers(bri_pch_test PRIVATE ${BRI_PCH_HEADERS} <gtest/gtest.h> <gmock/gmock.h>)
endif()
