# Runs one example for its test: cmake -DPROGRAM=... -DARGS=... -DEXPECT=... -P RunExample.cmake
# Fails unless the program exits 0 and its output matches EXPECT.
execute_process(COMMAND ${PROGRAM} ${ARGS} RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors)
message("${output}${errors}")
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} exited with ${status}")
endif()
if(NOT output MATCHES "${EXPECT}")
  message(FATAL_ERROR "${PROGRAM} did not print a line matching: ${EXPECT}")
endif()
