#pragma once

// The game in a browser page (the browser build's main): the address's options, the save folder
// kept in IndexedDB, the loop handed to the browser, the music fetched once the game is up.
// Returns at once; the game starts when the save folder has been read back.
int RunInBrowser();
