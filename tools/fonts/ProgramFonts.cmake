# The fonts the program carries inside itself, made by make_fonts.py from
# Debian's font packages (fonts-wine, fonts-dejavu-core, fonts-liberation,
# fonts-wqy-microhei) with python3-fonttools and python3-numpy. Included by
# the folder whose library holds them as resources; sets
# TALVENDO_PROGRAM_FONTS_DIR and TALVENDO_PROGRAM_FONTS.

# Debian's own Python first: the font modules are installed for it.
find_program(TALVENDO_PYTHON3 NAMES python3 PATHS /usr/bin NO_DEFAULT_PATH)
if(NOT TALVENDO_PYTHON3)
  find_program(TALVENDO_PYTHON3 NAMES python3)
endif()
if(TALVENDO_PYTHON3)
  execute_process(COMMAND ${TALVENDO_PYTHON3} -c "import fontTools, numpy"
    RESULT_VARIABLE font_modules_missing OUTPUT_QUIET ERROR_QUIET)
endif()
if(NOT TALVENDO_PYTHON3 OR font_modules_missing)
  message(FATAL_ERROR "The program's fonts need python3 with python3-fonttools and python3-numpy (build.sh installs them)")
endif()

set(font_sources
  /usr/share/wine/fonts/tahoma.ttf
  /usr/share/wine/fonts/tahomabd.ttf
  /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf
  /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf)
set(fonts_copied
  /usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf
  /usr/share/fonts/truetype/liberation/LiberationSans-Bold.ttf
  /usr/share/fonts/truetype/wqy/wqy-microhei.ttc)
foreach(font IN LISTS font_sources fonts_copied)
  if(NOT EXISTS ${font})
    message(FATAL_ERROR "${font} is missing: the program's fonts are made from fonts-wine, fonts-dejavu-core, fonts-liberation and fonts-wqy-microhei (build.sh installs them)")
  endif()
endforeach()

set(TALVENDO_PROGRAM_FONTS_DIR ${CMAKE_CURRENT_BINARY_DIR}/fonts)
set(TALVENDO_PROGRAM_FONTS)
foreach(name tahoma.ttf tahomabd.ttf verdana.ttf verdanab.ttf)
  list(APPEND TALVENDO_PROGRAM_FONTS ${TALVENDO_PROGRAM_FONTS_DIR}/${name})
endforeach()
foreach(font IN LISTS fonts_copied)
  get_filename_component(name ${font} NAME)
  list(APPEND TALVENDO_PROGRAM_FONTS ${TALVENDO_PROGRAM_FONTS_DIR}/${name})
endforeach()

add_custom_command(
  OUTPUT ${TALVENDO_PROGRAM_FONTS}
  COMMAND ${TALVENDO_PYTHON3} ${CMAKE_CURRENT_LIST_DIR}/make_fonts.py ${TALVENDO_PROGRAM_FONTS_DIR} ${font_sources} ${fonts_copied}
  DEPENDS ${CMAKE_CURRENT_LIST_DIR}/make_fonts.py ${font_sources} ${fonts_copied}
  COMMENT "Making the program's fonts"
  VERBATIM)
