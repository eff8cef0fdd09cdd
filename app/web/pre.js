// The page's side of start-up, linked in front of the game's own script: where the game finds its
// files, and the settings folder kept in the browser's IndexedDB between visits.
Module["preRun"] = Module["preRun"] || [];
Module["preRun"].push(function () {
  ENV["XDG_CONFIG_HOME"] = "/persist";
  ENV["KICKABOUT_ASSETS"] = "/assets";
  ENV["KICKABOUT_FONT_DIR"] = "/fonts";
  FS.mkdir("/persist");
  try {
    FS.mount(IDBFS, {}, "/persist");
  } catch (e) {
    // No IndexedDB (some private windows): the game still runs, and forgets at the end.
    console.warn("The browser keeps no settings for this page: " + e);
    return;
  }
  // main waits until what an earlier visit saved is back in the folder.
  addRunDependency("kickabout-settings");
  FS.syncfs(true, function (err) {
    if (err) console.warn("Could not read the saved settings from the browser: " + err);
    removeRunDependency("kickabout-settings");
  });
});

// The engine calls this after each whole file it has replaced or removed. One copy runs at a time
// (each copy is one IndexedDB transaction, so the stored folder is the old one or the new one);
// changes made while one runs get one more copy after it.
Module["kickaboutSyncFiles"] = (function () {
  var running = false;
  var again = false;
  function copy() {
    running = true;
    FS.syncfs(false, function (err) {
      if (err) console.warn("Could not keep the settings in the browser: " + err);
      running = false;
      if (again) {
        again = false;
        copy();
      }
    });
  }
  return function () {
    if (running) again = true;
    else copy();
  };
})();
