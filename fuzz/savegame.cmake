# Saved games: the codec and its dry-run replay, all in the engine. The engine
# is instrumented too, so that the fuzzer sees the replay's branches.
target_compile_options(engine PRIVATE -fsanitize=fuzzer-no-link,address,undefined)
tarlen_add_fuzzer(fuzz_savegame LIBS engine)
