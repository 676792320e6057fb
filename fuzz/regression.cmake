# Every input in fuzz/regressions through the real decoders, in the normal build: the picture
# decoder of the platform library and the sound backend module as the player loads it.
add_executable(fuzz_regression_test ${PROJECT_SOURCE_DIR}/fuzz/regression_test.cpp)
target_compile_definitions(fuzz_regression_test PRIVATE
    REGRESSIONS_DIR="${PROJECT_SOURCE_DIR}/fuzz/regressions"
    GOOD_CLIP="${PROJECT_SOURCE_DIR}/assets/clips/12-zoom.wav"
    SOUND_MODULE="$<TARGET_FILE:plimsms_sound>")
# The sanitizers reserve terabytes of address space up front: only a build without them can
# cap it to catch an input that makes the decoders claim gigabytes.
if(NOT PLIMSMS_SANITIZE AND NOT PLIMSMS_FUZZ)
    target_compile_definitions(fuzz_regression_test PRIVATE CAP_ADDRESS_SPACE)
endif()
target_link_libraries(fuzz_regression_test PRIVATE plimsms_platform Qt6::Core GTest::gtest_main
                      ${CMAKE_DL_LIBS})
add_dependencies(fuzz_regression_test plimsms_sound)
# SDL's dummy driver plays without a device; the timeout catches an input that hangs.
gtest_discover_tests(fuzz_regression_test NO_PRETTY_VALUES
                     PROPERTIES ENVIRONMENT "SDL_AUDIODRIVER=dummy" TIMEOUT 60)
