// Which file shows each of the engine's image ids. The engine knows images
// only as ids; their files are the window's business.
#pragma once

namespace kegelhatz {

// File name of an image id, relative to the folder the images are read from;
// "" for an id without a picture.
const char* bilddatei(int id);

}  // namespace kegelhatz
