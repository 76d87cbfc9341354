# Builds the Debian package and checks it: named as apt and dpkg expect,
# holding exactly the install's files under /usr, and depending on what the
# game loads at run time besides what its program links: the X11 platform
# plugin (libqt6gui6), the sound module's sound server library (libpulse0), and the font
# the cards are lettered in.
#   cmake -DBUILD=... -DCPACK=... -DVERSION=... -DOUT=... -DAPP_ID=...
#         -DICON_SIZES=16,22,... -DBINDIR=bin -DDATADIR=share -DMODULEDIR=lib/lumbra
#         -P CheckPackage.cmake

include(${CMAKE_CURRENT_LIST_DIR}/InstalledFiles.cmake)

file(REMOVE_RECURSE ${OUT})
execute_process(COMMAND ${CPACK} -G DEB --config ${BUILD}/CPackConfig.cmake -B ${OUT}
                RESULT_VARIABLE rc OUTPUT_VARIABLE log ERROR_VARIABLE log)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cpack failed (${rc}):\n${log}")
endif()

execute_process(COMMAND dpkg --print-architecture OUTPUT_VARIABLE arch OUTPUT_STRIP_TRAILING_WHITESPACE
                COMMAND_ERROR_IS_FATAL ANY)
set(deb ${OUT}/lumbra_${VERSION}_${arch}.deb)
if(NOT EXISTS ${deb})
  file(GLOB made ${OUT}/*.deb)
  message(FATAL_ERROR "expected ${deb}, cpack made: ${made}")
endif()

execute_process(COMMAND dpkg-deb --field ${deb} Package Depends OUTPUT_VARIABLE control
                COMMAND_ERROR_IS_FATAL ANY)
if(NOT control MATCHES "Package: lumbra\n")
  message(FATAL_ERROR "not the lumbra package:\n${control}")
endif()
foreach(needed libqt6gui6 libqt6widgets6 libpulse0 libqt6charts6 fonts-dejavu-core)
  if(NOT control MATCHES "[ ,]${needed}[ ,\n]")
    message(FATAL_ERROR "the package does not depend on ${needed}:\n${control}")
  endif()
endforeach()

execute_process(COMMAND dpkg-deb --contents ${deb} OUTPUT_VARIABLE listing COMMAND_ERROR_IS_FATAL ANY)
string(REGEX MATCHALL "\\./usr/[^\n]*[^/\n]\n" files "${listing}")
list(TRANSFORM files REPLACE "^\\./usr/(.*)\n$" "\\1")
lumbra_expect_installed("packaged in ${deb}" "${files}")
message(STATUS "${deb}: every file in place\n${control}")
