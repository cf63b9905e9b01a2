# The fuzz targets, one per reader of the program's files, and the reader sources they exercise.
# Read by the main build (each target replays its seed corpus as a test) and by the libFuzzer build
# in this folder (run briefly by ./dev test).
set(PEXOLAR_FUZZ_TARGETS records set_file comdata_file usbdata_file list_count list_file
    family_file guru_file drives_file)
set(PEXOLAR_FUZZ_READERS
    core/data/data_text.cpp
    core/data/records.cpp
    core/data/settings_fields.cpp
    core/family/family_records.cpp
    core/lists/list_file_records.cpp
    platform/file_system.cpp
    platform/host/drives_file.cpp)
