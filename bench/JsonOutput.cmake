# Runs a benchmark program with --benchmark_format=json and fails unless
# what it prints is one JSON document with its benchmarks in it.
#   cmake -DPROGRAM=path -P JsonOutput.cmake
execute_process(COMMAND ${PROGRAM} --benchmark_format=json --benchmark_min_time=0.01 --benchmark_repetitions=2
                OUTPUT_VARIABLE out RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} ended with ${rc}")
endif()
string(JSON count ERROR_VARIABLE problem LENGTH "${out}" benchmarks)
if(problem)
  message(FATAL_ERROR "not one JSON document: ${problem}\n${out}")
endif()
if(count EQUAL 0)
  message(FATAL_ERROR "no benchmarks in the JSON document")
endif()
