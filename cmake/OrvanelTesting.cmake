# Test helpers shared by the folders under tests/.
option(ORVANEL_CROSS_BUILD "On Linux, also cross-build the Windows half and test it under Wine" ON)
set(ORVANEL_GTEST_SOURCE_DIR /usr/src/googletest CACHE PATH "GoogleTest sources for the Windows build")

set(ORVANEL_HARNESS_DIR ${CMAKE_CURRENT_LIST_DIR}/../tests/harness)
get_filename_component(ORVANEL_HARNESS_DIR ${ORVANEL_HARNESS_DIR} ABSOLUTE)

# The template Wine prefix of this build tree; each Windows test runs in its own copy.
set(ORVANEL_WINE_TEMPLATE ${CMAKE_BINARY_DIR}/wineprefix)

if(CMAKE_CROSSCOMPILING AND NOT CMAKE_HOST_WIN32)
    # add_test(COMMAND some_exe_target) runs the program under Wine, isolated.
    set(CMAKE_CROSSCOMPILING_EMULATOR ${ORVANEL_HARNESS_DIR}/wine_run.sh)
endif()

macro(orvanel_find_gtest)
    if(NOT TARGET GTest::gtest_main)
        if(CMAKE_CROSSCOMPILING AND EXISTS ${ORVANEL_GTEST_SOURCE_DIR}/CMakeLists.txt)
            set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
            set(BUILD_GMOCK ON CACHE BOOL "" FORCE)
            add_subdirectory(${ORVANEL_GTEST_SOURCE_DIR} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
            foreach(lib gtest gtest_main gmock)
                if(NOT TARGET GTest::${lib})
                    add_library(GTest::${lib} ALIAS ${lib})
                endif()
            endforeach()
        else()
            find_package(GTest REQUIRED)
        endif()
    endif()
endmacro()

# orvanel_use_wine_prefix(test...)
# For a test that runs a Windows program through the emulator: it needs the template prefix
# (the wine_prefix fixture) and runs in a copy of it on its own Xvfb.
function(orvanel_use_wine_prefix)
    foreach(test IN LISTS ARGN)
        set_property(TEST ${test} APPEND PROPERTY FIXTURES_REQUIRED wine_prefix)
        set_property(TEST ${test} APPEND PROPERTY ENVIRONMENT "WINEPREFIX=${ORVANEL_WINE_TEMPLATE}")
        set_property(TEST ${test} APPEND PROPERTY LABELS wine)
        get_test_property(${test} TIMEOUT timeout)
        if(NOT timeout)
            set_property(TEST ${test} PROPERTY TIMEOUT 300)
        endif()
    endforeach()
endfunction()

# orvanel_add_test(NAME name SOURCES ... LIBS ... [LABELS ...])
# A GoogleTest program; in the cross build CTest runs it under Wine as wine.<name>.
function(orvanel_add_test)
    cmake_parse_arguments(T "" "NAME" "SOURCES;LIBS;LABELS" ${ARGN})
    add_executable(${T_NAME} ${T_SOURCES})
    orvanel_warnings(${T_NAME})
    target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} GTest::gtest_main GTest::gmock)
    if(CMAKE_CROSSCOMPILING)
        add_test(NAME wine.${T_NAME} COMMAND ${T_NAME})
        orvanel_use_wine_prefix(wine.${T_NAME})
        if(T_LABELS)
            set_property(TEST wine.${T_NAME} APPEND PROPERTY LABELS ${T_LABELS})
        endif()
    else()
        add_test(NAME ${T_NAME} COMMAND ${T_NAME})
        set_tests_properties(${T_NAME} PROPERTIES LABELS "native;${T_LABELS}")
    endif()
endfunction()

# orvanel_add_e2e_test(NAME name SCRIPT file.py [DEPENDS targets...] [ENVIRONMENT VAR=value...]
#                      [LABELS ...] [TIMEOUT seconds])
# A Python unittest file using tests/harness/e2e.py, run as e2e.<name> in the cross build.
# The script finds the programs of DEPENDS with e2e.target("name"); the probe is always there.
function(orvanel_add_e2e_test)
    cmake_parse_arguments(T "" "NAME;SCRIPT;TIMEOUT" "DEPENDS;ENVIRONMENT;LABELS" ${ARGN})
    if(NOT CMAKE_CROSSCOMPILING)
        return()
    endif()
    find_package(Python3 REQUIRED COMPONENTS Interpreter)
    get_filename_component(script ${T_SCRIPT} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
    set(env
        "ORVANEL_WINE_TEMPLATE=${ORVANEL_WINE_TEMPLATE}"
        "ORVANEL_HARNESS_DIR=${ORVANEL_HARNESS_DIR}"
        "ORVANEL_E2E_WORK=${CMAKE_CURRENT_BINARY_DIR}/e2e.${T_NAME}"
        "ORVANEL_TARGET_probe=$<TARGET_FILE:probe>"
        "PYTHONPATH=${ORVANEL_HARNESS_DIR}"
        "PYTHONDONTWRITEBYTECODE=1")
    foreach(target IN LISTS T_DEPENDS)
        list(APPEND env "ORVANEL_TARGET_${target}=$<TARGET_FILE:${target}>")
    endforeach()
    list(APPEND env ${T_ENVIRONMENT})
    add_test(NAME e2e.${T_NAME}
        COMMAND ${Python3_EXECUTABLE} ${ORVANEL_HARNESS_DIR}/run_e2e.py ${script})
    if(NOT T_TIMEOUT)
        set(T_TIMEOUT 300)
    endif()
    set_tests_properties(e2e.${T_NAME} PROPERTIES
        ENVIRONMENT "${env}"
        FIXTURES_REQUIRED wine_prefix
        LABELS "e2e;${T_LABELS}"
        TIMEOUT ${T_TIMEOUT})
endfunction()

# orvanel_add_wine_prefix_fixture(): the test that makes the template prefix, once per tree.
# Call it after every folder that may define the simulated CD driver (target fake_cdaudio).
function(orvanel_add_wine_prefix_fixture)
    if(NOT CMAKE_CROSSCOMPILING)
        return()
    endif()
    set(driver "")
    if(TARGET fake_cdaudio)
        set(driver $<TARGET_FILE:fake_cdaudio>)
    endif()
    add_test(NAME wine_prefix
        COMMAND ${ORVANEL_HARNESS_DIR}/wine_prefix.sh ${ORVANEL_WINE_TEMPLATE} ${driver})
    set_tests_properties(wine_prefix PROPERTIES
        FIXTURES_SETUP wine_prefix
        LABELS wine
        TIMEOUT 300)
endfunction()

orvanel_find_gtest()
