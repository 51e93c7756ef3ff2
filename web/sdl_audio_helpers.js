// SDL's audio, built here from Debian's sources rather than taken from emscripten's own port, calls
// two helpers that emscripten links in only for that port: asking for this function brings them.
mergeInto(LibraryManager.library, {
  loftwing_sdl_audio_helpers__deps: ['$autoResumeAudioContext', '$dynCall'],
  loftwing_sdl_audio_helpers: function() {},
});
