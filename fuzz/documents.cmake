# Fuzzing entry points of the document readers (.txt, .md, .docx, .odt):
# each compiles the component's reading sources in, instrumented.
file(GLOB VX_FUZZ_READER_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/components/prjdll/*.cpp)
list(FILTER VX_FUZZ_READER_SOURCES EXCLUDE REGEX "/(component|document_session|change_watch)\\.cpp$")
add_library(vx_fuzz_readers STATIC ${VX_FUZZ_READER_SOURCES})
target_include_directories(vx_fuzz_readers PUBLIC ${CMAKE_SOURCE_DIR}/components/prjdll ${CMAKE_SOURCE_DIR}/src)
target_link_libraries(vx_fuzz_readers PUBLIC vx_document_text PkgConfig::ICU PkgConfig::LIBZIP)
foreach(reader text markdown docx odt)
  add_executable(${reader}_fuzz ${CMAKE_CURRENT_SOURCE_DIR}/${reader}_fuzz.cpp)
  target_link_libraries(${reader}_fuzz PRIVATE vx_fuzz_readers)
  target_link_options(${reader}_fuzz PRIVATE -fsanitize=fuzzer)
endforeach()
