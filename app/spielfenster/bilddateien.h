// Which file shows each of the engine's image ids. The engine knows images
// only as ids; their files are the window's business.
#pragma once

namespace kegelhatz {

// File name of an image id, relative to the folder the images are read from;
// "" for an id without a picture.
const char* bilddatei(int id);

// The SHA-256 (hex) of an image id's file as the game ships it; "" for an id
// without a picture.
const char* bildsumme(int id);

}  // namespace kegelhatz
