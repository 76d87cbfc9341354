# Installs the build into an empty prefix and checks what lands there: every
# file in its place and nothing else, each icon picture the size its folder
# says, the menu entry's program and icon found where it points, and the
# metainfo and menu entry valid together.
#   cmake -DBUILD=... -DPREFIX=... -DAPP_ID=... -DICON_SIZES=16,22,...
#         -DBINDIR=bin -DDATADIR=share -DMODULEDIR=lib/lumbra -DMODULE_RELDIR=../lib/lumbra
#         -P CheckInstall.cmake

include(${CMAKE_CURRENT_LIST_DIR}/InstalledFiles.cmake)

file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX}
                RESULT_VARIABLE rc OUTPUT_VARIABLE log ERROR_VARIABLE log)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (${rc}):\n${log}")
endif()

file(GLOB_RECURSE found LIST_DIRECTORIES false RELATIVE ${PREFIX} ${PREFIX}/*)
lumbra_expect_installed("installed under ${PREFIX}" "${found}")

set(icons ${PREFIX}/${DATADIR}/icons/hicolor)
foreach(size IN LISTS ICON_SIZES)
  set(png ${icons}/${size}x${size}/apps/${APP_ID}.png)
  # The PNG signature, then the header chunk's width and height.
  file(READ ${png} head LIMIT 24 HEX)
  string(SUBSTRING "${head}" 0 16 signature)
  string(SUBSTRING "${head}" 32 8 width)
  string(SUBSTRING "${head}" 40 8 height)
  math(EXPR width "0x${width}")
  math(EXPR height "0x${height}")
  if(NOT signature STREQUAL "89504e470d0a1a0a" OR NOT width EQUAL size OR NOT height EQUAL size)
    message(FATAL_ERROR "${png}: expected a ${size}x${size} PNG, found ${width}x${height} (${signature})")
  endif()
endforeach()

# The program looks for its sound module this far from itself.
if(NOT EXISTS ${PREFIX}/${BINDIR}/${MODULE_RELDIR}/liblumbra_sound.so)
  message(FATAL_ERROR "the program looks in ${BINDIR}/${MODULE_RELDIR} for its sound module; it is not there")
endif()

# A whole SVG document: a generator that stopped part way leaves no end tag.
file(READ ${icons}/scalable/apps/${APP_ID}.svg svg)
if(NOT svg MATCHES "<svg[^>]*viewBox=" OR NOT svg MATCHES "<path" OR NOT svg MATCHES "</svg>[ \n]*$")
  message(FATAL_ERROR "${icons}/scalable/apps/${APP_ID}.svg is not a complete SVG picture")
endif()

# The menu starts the entry's Exec through PATH, which holds the prefix's
# program folder, and finds its Icon by name in the theme.
file(STRINGS ${PREFIX}/${DATADIR}/applications/${APP_ID}.desktop entry)
list(FILTER entry INCLUDE REGEX "^(Exec|Icon)=")
foreach(line IN LISTS entry)
  if(line MATCHES "^Exec=([^ ]+)")
    set(program ${PREFIX}/${BINDIR}/${CMAKE_MATCH_1})
    if(NOT EXISTS ${program} OR IS_DIRECTORY ${program})
      message(FATAL_ERROR "Exec names ${CMAKE_MATCH_1}, but ${program} is not installed")
    endif()
  elseif(line MATCHES "^Icon=(.+)$")
    file(GLOB themed ${icons}/*/apps/${CMAKE_MATCH_1}.png ${icons}/scalable/apps/${CMAKE_MATCH_1}.svg)
    list(LENGTH themed themed_count)
    list(LENGTH ICON_SIZES size_count)
    math(EXPR size_count "${size_count} + 1")
    if(NOT themed_count EQUAL size_count)
      message(FATAL_ERROR "Icon names ${CMAKE_MATCH_1}, found in the theme as: ${themed}")
    endif()
  endif()
endforeach()
list(LENGTH entry keys)
if(NOT keys EQUAL 2)
  message(FATAL_ERROR "the desktop entry needs one Exec and one Icon line: ${entry}")
endif()

# The installed tree as a software centre reads it: the metainfo, and the
# desktop entry it launches, found together.
execute_process(COMMAND appstreamcli validate-tree --no-net ${PREFIX}
                RESULT_VARIABLE rc OUTPUT_VARIABLE log ERROR_VARIABLE log)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "appstreamcli validate-tree ${PREFIX} failed (${rc}):\n${log}")
endif()
message(STATUS "install under ${PREFIX}: every file in place")
