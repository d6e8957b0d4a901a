# One function for each kind of target. Each takes every source below the calling folder, so a new file
# needs no entry anywhere.

# meldhaven_library(<name> USES <libraries>...): a folder of plain C++, as the target meldhaven_<name>.
function(meldhaven_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "USES")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp *.h)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(meldhaven_${name} STATIC ${sources})
    cmake_path(GET CMAKE_CURRENT_SOURCE_DIR PARENT_PATH include_root)
    target_include_directories(meldhaven_${name} PUBLIC ${include_root})
    target_link_libraries(meldhaven_${name} PUBLIC ${arg_USES})
endfunction()

# meldhaven_tests(<folder> USES <libraries>...): the tests in tests/<folder>, as the program <folder>_tests.
function(meldhaven_tests folder)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "USES")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    if(NOT sources)
        return()
    endif()
    add_executable(${folder}_tests ${sources})
    target_include_directories(${folder}_tests PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    # Test bodies are large and run once; optimising them costs more than it saves.
    target_compile_options(${folder}_tests PRIVATE -O0)
    target_link_libraries(${folder}_tests PRIVATE ${arg_USES})
    gtest_discover_tests(${folder}_tests TEST_PREFIX ${folder}. DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                         NO_PRETTY_VALUES)
endfunction()
