#pragma once

#include <QString>

namespace ashtally {

// Pictures for sharp screens. Beside a picture "name.png" may lie "name@2x.png", the same
// picture at twice the size (Qt's own name for such a companion): it is no picture of its own in
// the set, and it is shown in the picture's place, at the picture's size, where the screen has a
// scale factor above 1.

// Whether the file is such a companion of a picture that exists.
bool IsSharperCompanion(const QString& file);

// The file to show on a screen of this device pixel ratio: the companion where there is one and
// the ratio asks for it, else the picture itself.
QString SharperPicture(const QString& file, qreal devicePixelRatio);

// How many times larger than the picture's own size the shown file is: 2 for a companion, else 1.
int PictureScale(const QString& shownFile);

} // namespace ashtally
