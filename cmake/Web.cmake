# The browser build: the same game and the same SDL backend, compiled with Debian's
# emscripten against the SDL2 family, FreeType, pugixml, zlib and libpng built for the web
# from Debian's sources (scripts/web-deps puts them under ATC_WEB_PREFIX). scripts/web
# configures it.
set(ATC_WEB_PREFIX "" CACHE PATH "Install prefix of the libraries built for the web (scripts/web-deps)")
if(NOT ATC_WEB_PREFIX OR NOT EXISTS ${ATC_WEB_PREFIX}/lib/libSDL2.a)
  message(FATAL_ERROR "ATC_WEB_PREFIX must name the prefix scripts/web-deps prints")
endif()
# First, before the sysroot of emscripten, whose own SDL2 package would use its ports.
list(PREPEND CMAKE_FIND_ROOT_PATH ${ATC_WEB_PREFIX})

# What an earlier configure found under another prefix (scripts/web-deps built anew) is
# looked for again here.
get_cmake_property(_cached CACHE_VARIABLES)
foreach(_found IN LISTS _cached)
  string(FIND "${${_found}}" "/web-deps-" _built)
  string(FIND "${${_found}}" "${ATC_WEB_PREFIX}" _here)
  if(_found MATCHES "(_DIR|_LIBRARY|_LIBRARY_RELEASE|_LIBRARY_DEBUG|_INCLUDE_DIR|_INCLUDE_DIRS)$" AND
     _built GREATER -1 AND NOT _here EQUAL 0)
    unset(${_found} CACHE)
  endif()
endforeach()

find_package(SDL2 CONFIG REQUIRED)
# Pictures are read with libpng, as on the desktop (its package also answers SDL2_image's).
find_package(ZLIB REQUIRED)
find_package(PNG REQUIRED)
find_package(SDL2_image CONFIG REQUIRED)
find_package(SDL2_ttf CONFIG REQUIRED)
find_package(SDL2_mixer CONFIG REQUIRED)
find_package(pugixml CONFIG REQUIRED)
# Static-only installs name their targets *-static; the code links the plain names.
foreach(lib SDL2_image SDL2_ttf SDL2_mixer)
  if(NOT TARGET ${lib}::${lib})
    add_library(${lib}::${lib} INTERFACE IMPORTED)
    set_target_properties(${lib}::${lib} PROPERTIES INTERFACE_LINK_LIBRARIES ${lib}::${lib}-static)
  endif()
endforeach()
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
set_target_properties(nlohmann_json::nlohmann_json PROPERTIES
  INTERFACE_INCLUDE_DIRECTORIES ${ATC_WEB_PREFIX}/include)

# The browser's fetch serves the web GET instead of libcurl (src/platform/sdl/web/).
set(ATC_WEB_EXCLUDE src/platform/net/CurlHttpClient.cpp)

# The store reads damaged files through exceptions, so they must be caught here too; the
# rest of the code catches none, and is built without them (a smaller, faster module).
add_link_options(-fexceptions)

set(ATC_WEB_SITE ${PROJECT_BINARY_DIR}/site)
set(ATC_WEB_ASSETS ${PROJECT_BINARY_DIR}/web-assets)
set(ATC_WEB_PAGE_DIR ${PROJECT_SOURCE_DIR}/web)

find_program(ATC_SOX_WEB sox REQUIRED)
find_program(ATC_RSVG_WEB rsvg-convert REQUIRED)

# The assets packed for the web (sounds as Ogg Vorbis), made once for every page.
function(atc_web_assets)
  add_custom_command(
    OUTPUT ${ATC_WEB_ASSETS}/done
    COMMAND ${CMAKE_COMMAND} -E env SOX=${ATC_SOX_WEB}
            bash ${ATC_WEB_PAGE_DIR}/pack-assets ${ATC_ASSET_DIR} ${ATC_WEB_ASSETS}
    DEPENDS assets ${ATC_WEB_PAGE_DIR}/pack-assets ${ATC_ASSET_DIR}/catalog.json
            ${ATC_ASSET_DIR}/sounds/index.json
    COMMENT "Packing the assets for the web (sounds as Ogg Vorbis)"
    VERBATIM)
  add_custom_target(web_assets DEPENDS ${ATC_WEB_ASSETS}/done)
endfunction()

# atc_web_page(TARGET SITE): TARGET becomes SITE's atc.js and atc.wasm, with the assets
# packed into atc.data, beside the page, its manifest and icons.
function(atc_web_page target site)
  if(NOT TARGET web_assets)
    atc_web_assets()
  endif()
  set(page_files index.html manifest.webmanifest page.css)
  set(page_outputs)
  foreach(file IN LISTS page_files)
    add_custom_command(
      OUTPUT ${site}/${file}
      COMMAND ${CMAKE_COMMAND} -E copy_if_different ${ATC_WEB_PAGE_DIR}/${file} ${site}/${file}
      DEPENDS ${ATC_WEB_PAGE_DIR}/${file}
      VERBATIM)
    list(APPEND page_outputs ${site}/${file})
  endforeach()
  foreach(size 192 512)
    add_custom_command(
      OUTPUT ${site}/icon-${size}.png
      COMMAND ${ATC_RSVG_WEB} -w ${size} -h ${size} -o ${site}/icon-${size}.png ${ATC_WEB_PAGE_DIR}/icon.svg
      DEPENDS ${ATC_WEB_PAGE_DIR}/icon.svg
      VERBATIM)
    list(APPEND page_outputs ${site}/icon-${size}.png)
  endforeach()
  add_custom_target(${target}_page DEPENDS ${page_outputs})

  set(js ${ATC_WEB_PAGE_DIR}/page.js ${ATC_WEB_PAGE_DIR}/library.js)
  set_target_properties(${target} PROPERTIES
    RUNTIME_OUTPUT_DIRECTORY ${site}
    OUTPUT_NAME atc
    SUFFIX .js
    LINK_DEPENDS "${js};${ATC_WEB_ASSETS}/done")
  target_link_options(${target} PRIVATE
    --pre-js ${ATC_WEB_PAGE_DIR}/page.js
    --js-library ${ATC_WEB_PAGE_DIR}/library.js
    "SHELL:--preload-file ${ATC_WEB_ASSETS}/assets@/assets"
    -lidbfs.js
    -sENVIRONMENT=web
    -sALLOW_MEMORY_GROWTH=1
    -sINITIAL_MEMORY=67108864
    -sEXIT_RUNTIME=0
    "-sEXPORTED_FUNCTIONS=_main,_atc_web_text,_atc_web_key,_atc_web_http_done,_atc_web_pass,_atc_web_query"
    -Wl,--wrap=flock
    "-sEXPORTED_RUNTIME_METHODS=ccall,UTF8ToString")
  add_dependencies(${target} web_assets ${target}_page)
endfunction()
