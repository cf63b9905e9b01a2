# The fuzz targets, one per reader of the program's files, and the reader sources they exercise.
# Read by the main build (each target replays its seed corpus as a test) and by the libFuzzer build
# in this folder (run briefly by ./dev test).
set(PEXOLAR_FUZZ_TARGETS records set_file comdata_file usbdata_file list_count list_file
    family_file guru_file drives_file)
set(PEXOLAR_FUZZ_READERS
    core/data_text.cpp
    core/family_records.cpp
    core/list_file_records.cpp
    core/records.cpp
    core/settings_fields.cpp
    platform/host/drives_file.cpp)
