# Most of a file's compile time goes to Qt's and GoogleTest's headers, so those are compiled once.

# meldhaven_precompiled(<name> HEADERS ... USES ... OPTIONS ...): a set that targets compiled with the same
# options can take with meldhaven_reuse_headers.
function(meldhaven_precompiled name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "HEADERS;USES;OPTIONS")
    set(empty ${PROJECT_BINARY_DIR}/precompiled.cpp)
    file(CONFIGURE OUTPUT ${empty} CONTENT "")
    add_library(precompiled_${name} OBJECT EXCLUDE_FROM_ALL ${empty})
    target_link_libraries(precompiled_${name} PRIVATE ${arg_USES})
    target_compile_options(precompiled_${name} PRIVATE ${arg_OPTIONS})
    target_precompile_headers(precompiled_${name} PRIVATE ${arg_HEADERS})
endfunction()

# Takes the set that suits the target: with Qt Quick if it links the engine, with GoogleMock if it is a test.
function(meldhaven_reuse_headers target uses)
    set(screens "meldhaven_(platform|ui|table|offline|support|test_main|desktop)(;|$)|Qt6::Quick")
    if("${uses}" MATCHES "${screens}")
        target_precompile_headers(${target} REUSE_FROM precompiled_quick${ARGN})
    elseif(uses)
        target_precompile_headers(${target} REUSE_FROM precompiled_core${ARGN})
    endif()
endfunction()

set(core_headers <QDateTime> <QHash> <QString> <QStringList> <QTimeZone> <QVariant> <algorithm> <chrono>
                 <functional> <map> <memory> <optional> <ranges> <vector>)
set(quick_headers ${core_headers} <QAbstractListModel> <QImage> <QQuickItem> <QQuickWindow>
                  <QtQml/qqmlprivate.h> <coroutine>)

# Test bodies are large and run once; optimising them costs more than it saves.
set(MELDHAVEN_TEST_OPTIONS -O0)

meldhaven_precompiled(core HEADERS ${core_headers} USES Qt6::Core)
meldhaven_precompiled(quick HEADERS ${quick_headers} USES Qt6::Quick)
meldhaven_precompiled(core_tests HEADERS ${core_headers} <gmock/gmock.h> USES Qt6::Core GTest::gmock
                      OPTIONS ${MELDHAVEN_TEST_OPTIONS})
meldhaven_precompiled(quick_tests HEADERS ${quick_headers} <gmock/gmock.h> USES Qt6::Quick GTest::gmock
                      OPTIONS ${MELDHAVEN_TEST_OPTIONS})
