# vk_add_test(name SOURCES ... LIBS ...)
# Each test gets its own home, settings and temporary folder, so `ctest -j` never shares state.
function(vk_add_test name)
    cmake_parse_arguments(T "" "TIMEOUT" "SOURCES;LIBS" ${ARGN})
    if(NOT T_TIMEOUT)
        set(T_TIMEOUT 120)
    endif()
    add_executable(${name} ${T_SOURCES} $<TARGET_OBJECTS:vk_resources>)
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests/bin)
    target_link_libraries(${name} PRIVATE vk_testsupport ${T_LIBS} Qt5::Test vk_common)
    target_compile_definitions(${name} PRIVATE ${VK_SOURCE_DIR_DEFINE})
    set(home ${CMAKE_BINARY_DIR}/tests/run/${name})
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES
        TIMEOUT ${T_TIMEOUT}
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LANG=C.UTF-8;LC_ALL=C.UTF-8;HOME=${home};XDG_CONFIG_HOME=${home}/config;VK_TEST_HOME=${home}")
    # The folders must exist before the test starts.
    file(MAKE_DIRECTORY ${home}/config)
endfunction()
