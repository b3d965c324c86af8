# Takes one picture of the calculator window on an offscreen 1920 x 1080 screen:
#   cmake -DWINDOW=program -DLANGUAGE=English|Deutsch -DCLICKS=id,id... -DOUTPUT=file.png
#         -DWORK=folder -P screenshot.cmake
# The window starts in a folder of its own with a settings file, so no earlier run, no missing-file
# box and no registration in the builder's own data folder can show or remain.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/_Settings ${WORK}/runtime ${WORK}/data ${WORK}/home)
file(CHMOD ${WORK}/runtime DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
file(WRITE ${WORK}/_Settings/Settings.txt
     "Language = ${LANGUAGE}\r\nPrecision = 3\r\nStartPosition = 0,0\r\nStartSize = 918,579\r\n")
file(WRITE ${WORK}/screen.json
     "{\"windowFrameMargins\": false, \"screens\": [{\"name\": \"s0\", \"x\": 0, \"y\": 0, \"width\": 1920, "
     "\"height\": 1080, \"logicalDpi\": 96, \"dpr\": 1}]}")
set(ENV{QT_QPA_PLATFORM} "offscreen:configfile=${WORK}/screen.json")
set(ENV{XDG_RUNTIME_DIR} ${WORK}/runtime)
set(ENV{XDG_DATA_HOME} ${WORK}/data)
set(ENV{XDG_CONFIG_HOME} ${WORK}/home)
set(ENV{XDG_CACHE_HOME} ${WORK}/home)
set(ENV{HOME} ${WORK}/home)
unset(ENV{DISPLAY})
unset(ENV{WAYLAND_DISPLAY})
unset(ENV{DBUS_SESSION_BUS_ADDRESS})
# A sanitizer build's window would fail the build for the toolkit's own leaks at exit.
set(ENV{ASAN_OPTIONS} detect_leaks=0)

set(arguments "")
string(REPLACE "," ";" CLICKS "${CLICKS}")
foreach(id IN LISTS CLICKS)
    list(APPEND arguments --click ${id})
endforeach()
file(REMOVE ${OUTPUT})
execute_process(COMMAND ${WINDOW} ${arguments} --screenshot ${OUTPUT}
                WORKING_DIRECTORY ${WORK} RESULT_VARIABLE status TIMEOUT 60)
if(NOT status EQUAL 0 OR NOT EXISTS ${OUTPUT})
    message(FATAL_ERROR "The window gave no picture for ${OUTPUT} (status ${status}).")
endif()
file(REMOVE_RECURSE ${WORK})
