// The fonts of the three windows. Heights are pixel heights, so the layout
// does not change with the screen's dots per inch.
#pragma once

#include <QFont>

namespace kegelhatz {

// The windows' sans-serif face in the given pixel height.
QFont schrift(int pixel, bool fett = false);
// The heavy face of the throw button.
QFont schwereSchrift(int pixel);

}  // namespace kegelhatz
