# Profile-guided optimisation with GCC (scripts/build-profiled.sh runs the whole procedure). A build
# configured with CORVALA_PROFILE_GENERATE=<folder> writes the counts of every run of its programs
# into that folder; a build configured with CORVALA_PROFILE_USE=<folder> is then optimised for what
# those runs did. Code the runs never reached is optimised as without profiles. The counts name each
# object by its path below the build folder, so the two builds may live in different folders.
set(CORVALA_PROFILE_GENERATE "" CACHE PATH "Write profile counts into this folder")
set(CORVALA_PROFILE_USE "" CACHE PATH "Optimise with the profile counts in this folder")

if(NOT CORVALA_PROFILE_GENERATE AND NOT CORVALA_PROFILE_USE)
    return()
endif()
if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    message(FATAL_ERROR "Profile-guided builds need GCC: its profile counts are what the two builds share")
endif()
if(CORVALA_PROFILE_GENERATE AND CORVALA_PROFILE_USE)
    message(FATAL_ERROR "CORVALA_PROFILE_GENERATE and CORVALA_PROFILE_USE exclude each other")
endif()

# Both builds are also optimised across objects at link time. Without counts that inlines more than it
# gains; with them it inlines the calls the training made often, which is most of the gain.
include(CheckIPOSupported)
check_ipo_supported(RESULT CORVALA_LINK_TIME_OPTIMISATION OUTPUT CORVALA_LINK_TIME_OPTIMISATION_ERROR)
if(NOT CORVALA_LINK_TIME_OPTIMISATION)
    message(FATAL_ERROR "Profile-guided builds need link-time optimisation: ${CORVALA_LINK_TIME_OPTIMISATION_ERROR}")
endif()
set(CMAKE_INTERPROCEDURAL_OPTIMIZATION ON)
# At link time GCC 12 sees std::string's appends through both of its storage forms and reports reads
# beyond the short form's buffer that the length check excludes (the false alarm of GCC bug 105651's
# family, as for -Wrestrict in CMakeLists.txt).
if(CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    add_link_options(-Wno-stringop-overread)
endif()

if(CORVALA_PROFILE_GENERATE)
    # The batch computes on several threads at once, so the counters are updated atomically.
    add_compile_options(-fprofile-generate=${CORVALA_PROFILE_GENERATE} -fprofile-prefix-path=${PROJECT_BINARY_DIR}
                        -fprofile-update=prefer-atomic)
    add_link_options(-fprofile-generate=${CORVALA_PROFILE_GENERATE})
else()
    if(NOT IS_DIRECTORY ${CORVALA_PROFILE_USE})
        message(FATAL_ERROR "CORVALA_PROFILE_USE: no profile counts in ${CORVALA_PROFILE_USE}")
    endif()
    # The window, the tests and the benchmarks are not part of the training runs: their objects have
    # no counts, which is expected rather than worth a warning. GCC 12 with partial training at -O2
    # (not at -O3) finds the source locations of a few template instantiations changed although the
    # sources are the same; such a function is compiled as without counts instead of failing the build.
    add_compile_options(-fprofile-use=${CORVALA_PROFILE_USE} -fprofile-prefix-path=${PROJECT_BINARY_DIR}
                        -fprofile-partial-training -Wno-missing-profile -Wno-coverage-mismatch)
endif()
