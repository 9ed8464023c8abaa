find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)

get_property(tool_libraries GLOBAL PROPERTY QUILLMERE_TOOL_LIBRARIES)

quillmere_program(quillmere-tests tests)
target_include_directories(quillmere-tests PRIVATE tests)
target_precompile_headers(quillmere-tests PRIVATE <gmock/gmock.h> <gtest/gtest.h>)
target_link_libraries(quillmere-tests PRIVATE quillmere_game ${tool_libraries} GTest::gmock_main)
set_source_files_properties(tests/play/SampleSceneTest.cpp PROPERTIES
    COMPILE_DEFINITIONS QUILLMERE_TEST_ASSETS="${PROJECT_SOURCE_DIR}/tests/assets")
add_dependencies(quillmere-tests assets)

include(GoogleTest)
gtest_discover_tests(quillmere-tests DISCOVERY_MODE PRE_TEST NO_PRETTY_VALUES PROPERTIES TIMEOUT 900)

if(NOT QUILLMERE_SANITIZE)
    add_test(NAME Window COMMAND xvfb-run --auto-servernum "--server-args=-screen 0 1280x1024x24"
                                 ${PROJECT_SOURCE_DIR}/tests/host/window-test ${PROJECT_BINARY_DIR})
    add_test(NAME Drive COMMAND ${PROJECT_SOURCE_DIR}/tests/tools/drive-test ${PROJECT_BINARY_DIR})
endif()

quillmere_program(quillmere-arena tools/arena)
target_link_libraries(quillmere-arena PRIVATE quillmere_drive CLI11::CLI11)

quillmere_program(quillmere-benchmarks benchmarks)
target_link_libraries(quillmere-benchmarks PRIVATE quillmere_game benchmark::benchmark_main)
