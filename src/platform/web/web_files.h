// The game's kept files in the page: copies in the game's folder of what
// the browser's store holds (js/storage.js), shared by every tab.
#pragma once

// Puts the kept files into `folder` before the game reads them, and makes
// the table's folder lock the tabs' common one.
void WebFilesOpen(const char* folder);
