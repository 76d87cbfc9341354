# What an install of the game holds, for the install and package checks.
# Takes BINDIR, DATADIR, MODULEDIR, APP_ID and ICON_SIZES (comma-separated).

string(REPLACE "," ";" ICON_SIZES "${ICON_SIZES}")

# The files under the prefix, relative to it, sorted.
function(lumbra_installed_files out)
  set(files
    ${BINDIR}/lumbra
    ${MODULEDIR}/liblumbra_sound.so
    ${DATADIR}/applications/${APP_ID}.desktop
    ${DATADIR}/metainfo/${APP_ID}.metainfo.xml
    ${DATADIR}/icons/hicolor/scalable/apps/${APP_ID}.svg)
  foreach(size IN LISTS ICON_SIZES)
    list(APPEND files ${DATADIR}/icons/hicolor/${size}x${size}/apps/${APP_ID}.png)
  endforeach()
  list(SORT files)
  set(${out} ${files} PARENT_SCOPE)
endfunction()

# Fails with the missing and the unexpected files when `found` is not
# exactly the install's files.
function(lumbra_expect_installed where found)
  lumbra_installed_files(expected)
  set(missing ${expected})
  list(REMOVE_ITEM missing ${found})
  set(unexpected ${found})
  list(REMOVE_ITEM unexpected ${expected})
  if(missing OR unexpected)
    list(JOIN missing "\n  " missing)
    list(JOIN unexpected "\n  " unexpected)
    message(FATAL_ERROR "${where}\nmissing:\n  ${missing}\nunexpected:\n  ${unexpected}")
  endif()
endfunction()
