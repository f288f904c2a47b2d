# The champions file reader (tarlen.re).
tarlen_add_fuzzer(fuzz_champions SOURCES
  ${CMAKE_SOURCE_DIR}/dialogs/ChampionsFile.cpp
  ${CMAKE_SOURCE_DIR}/dialogs/Cp1251.cpp)
target_include_directories(fuzz_champions PRIVATE ${CMAKE_SOURCE_DIR}/dialogs)
