# One function for each kind of target. Each takes every source below the calling folder, so a new file
# needs no entry anywhere.

# meldhaven_sources(<variable> <sub-folders to leave out>...): the C++ below this folder, without any main.cpp.
function(meldhaven_sources result)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} *.cpp *.h)
    list(FILTER sources EXCLUDE REGEX "(^|/)main\\.cpp$")
    foreach(folder IN LISTS ARGN)
        list(FILTER sources EXCLUDE REGEX "^${folder}/")
    endforeach()
    list(TRANSFORM sources PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/)
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# meldhaven_library(<name> USES <libraries>...): a folder of plain C++, as the target meldhaven_<name>.
function(meldhaven_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "USES;EXCLUDE")
    meldhaven_sources(sources ${arg_EXCLUDE})
    add_library(meldhaven_${name} STATIC ${sources})
    cmake_path(GET CMAKE_CURRENT_SOURCE_DIR PARENT_PATH include_root)
    target_include_directories(meldhaven_${name} PUBLIC ${include_root})
    target_link_libraries(meldhaven_${name} PUBLIC ${arg_USES})
    meldhaven_reuse_headers(meldhaven_${name} "${arg_USES}")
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
    target_compile_options(${folder}_tests PRIVATE ${MELDHAVEN_TEST_OPTIONS})
    meldhaven_reuse_headers(${folder}_tests "${arg_USES}" _tests)
    target_link_libraries(${folder}_tests PRIVATE ${arg_USES})
    gtest_discover_tests(${folder}_tests TEST_PREFIX ${folder}. DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                         NO_PRETTY_VALUES)
endfunction()

# meldhaven_module(<name> URI <uri> USES <libraries>...): a folder of C++ and QML, as a library that is also a
# QML module.
function(meldhaven_module name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "URI" "USES;EXCLUDE")
    set(target meldhaven_${name})
    meldhaven_sources(sources ${arg_EXCLUDE})
    file(GLOB_RECURSE scenes CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} *.qml)

    # A module's files all see each other, whichever sub-folder they are kept in.
    foreach(scene IN LISTS scenes)
        cmake_path(GET scene FILENAME alias)
        set_source_files_properties(${scene} PROPERTIES QT_RESOURCE_ALIAS ${alias})
    endforeach()

    add_library(${target} STATIC ${sources})
    # Scenes hold no logic worth compiling to C++; byte code loads as fast and builds much faster.
    set_target_properties(${target} PROPERTIES AUTOMOC ON QT_QMLCACHEGEN_ARGUMENTS --only-bytecode)
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${target} PUBLIC ${arg_USES})
    meldhaven_reuse_headers(${target} Qt6::Quick)

    # The generated type registration includes headers by their bare names.
    foreach(source IN LISTS sources)
        cmake_path(GET source PARENT_PATH folder)
        list(APPEND folders ${folder})
    endforeach()
    list(REMOVE_DUPLICATES folders)
    target_include_directories(${target} PRIVATE ${folders})

    set(imports QtQuick Meldhaven.Engine)
    list(REMOVE_ITEM imports ${arg_URI})
    string(REPLACE . / module_path ${arg_URI})
    qt_add_qml_module(${target} URI ${arg_URI} VERSION 1.0 QML_FILES ${scenes} DEPENDENCIES ${imports}
                      RESOURCE_PREFIX /qml OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/qml/${module_path}
                      IMPORT_PATH ${PROJECT_BINARY_DIR}/qml)

    # The byte code comes as one tiny C++ file for each QML file; they compile far faster as one.
    get_target_property(byte_code ${target} SOURCES)
    list(FILTER byte_code INCLUDE REGEX "_qml\\.cpp$")
    set_source_files_properties(${byte_code} PROPERTIES UNITY_GROUP byte_code)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
endfunction()
