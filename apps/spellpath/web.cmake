# The game for the browser: spellpath.js and spellpath.wasm, with the content packed beside them
# by scripts/web (spellpath.data, read at /assets). The page itself is web/index.html.
add_executable(spellpath-web web_main.cpp)
target_link_libraries(spellpath-web PRIVATE spellpath_app engine_app_web)
target_compile_definitions(spellpath-web PRIVATE SPELLPATH_VERSION="${PROJECT_VERSION}")
spellpath_warnings(spellpath-web)
set_target_properties(spellpath-web PROPERTIES OUTPUT_NAME spellpath SUFFIX ".js")
set(page_script ${SPELLPATH_ROOT}/engine/app/web/page_bridge.js)
set_property(TARGET spellpath-web APPEND PROPERTY LINK_DEPENDS ${page_script})
target_link_options(
  spellpath-web PRIVATE
  -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=134217728
  -sENVIRONMENT=web
  -sEXIT_RUNTIME=0
  -sFORCE_FILESYSTEM=1
  -sEXPORTED_RUNTIME_METHODS=FS,UTF8ToString,stringToNewUTF8,HEAPF32
  -sEXPORTED_FUNCTIONS=_main,_malloc,_free
  -lidbfs.js
  --pre-js ${page_script})
