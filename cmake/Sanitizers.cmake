# TROVIX_SANITIZE: AddressSanitizer and UndefinedBehaviorSanitizer over every target (scripts/sanitize).
# TROVIX_FUZZ: the same under clang with libFuzzer's coverage, for the fuzz targets (scripts/fuzz).
option(TROVIX_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(TROVIX_FUZZ "Build the fuzz targets as libFuzzer programs (clang)" OFF)
if(TROVIX_SANITIZE OR TROVIX_FUZZ)
  # Any undefined behaviour ends the run; the compilers' flow warnings grow noisy under the sanitizers.
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer -Wno-error)
  add_link_options(-fsanitize=address,undefined)
endif()
if(TROVIX_SANITIZE AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  # What clang's set holds and GCC's leaves out: a real number converted to an integer type it does not fit.
  add_compile_options(-fsanitize=float-cast-overflow)
  add_link_options(-fsanitize=float-cast-overflow)
endif()
if(TROVIX_FUZZ)
  # clang 14 cannot emit the function-type check around coroutines.
  add_compile_options(-fsanitize=fuzzer-no-link -fno-sanitize=function)
endif()
