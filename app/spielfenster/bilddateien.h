// Which file shows each of the board's picture ids (brettbild.h's `bild`):
// the window draws by id, and only here does an id become a file.
#pragma once

namespace kegelhatz {

// File name of an image id, relative to the folder the images are read from;
// "" for an id without a picture.
const char* bilddatei(int id);

// The SHA-256 (hex) of an image id's file as the game ships it; "" for an id
// without a picture.
const char* bildsumme(int id);

}  // namespace kegelhatz
