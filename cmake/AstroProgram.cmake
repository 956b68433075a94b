# astro_program(NAME SOURCES file... LINKS target...)
# A program is a library of everything but main.cpp, which the tests, benchmarks and fuzz
# targets link too, plus a thin main that is installed as the program.
function(astro_program name)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "" "" "SOURCES;LINKS")
  add_library(${name}_lib STATIC ${ARG_SOURCES})
  target_include_directories(${name}_lib PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name}_lib PUBLIC ${ARG_LINKS})

  add_executable(${name} main.cpp)
  target_link_libraries(${name} PRIVATE ${name}_lib)
  install(TARGETS ${name} RUNTIME DESTINATION bin)
endfunction()
