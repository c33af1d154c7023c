// The page's own files, built into the host: no request reads a file.
#pragma once

// The HTML has {{TOKEN}} where the token of its requests goes.
extern const char kUiPageHtml[];
extern const char kUiPageStyle[];
extern const char kUiPageScript[];
