#pragma once
// The key a rendered picture is kept under on disk: everything that decides
// how the picture looks, so that a change of any of it (a deck replaced, the
// drawing code, the SVG renderer or the fonts upgraded, another screen)
// reads as a miss rather than as a stale picture.

#include <QFont>
#include <QList>
#include <QSize>
#include <QString>

namespace zemrik {

struct PictureKey {
  QString what;         // "deck", "plain", "button3", "splash", "icon"
  QString source;       // the deck file's identity, or the drawing's source
  QString element;      // the deck's element, if any
  QString look;         // how the element is placed on the card
  int drawingVersion = 0;
  QString renderer;     // RendererIdentity()
  QString fonts;        // FontIdentity() of the fonts drawn with, if any
  QSize pixels;         // device pixels
  qreal dpr = 1;

  // Every field, each in its own place.
  QString text() const;
};

// The Qt libraries that draw: their version and the files they were loaded
// from (size and change time), since a package's revision can change the
// drawing without changing the version. Worked out once per run.
QString RendererIdentity();

// What tells these fonts' files apart from other versions of them: the
// family and style they resolve to and their "head" table (revision,
// checksum, modification date). Needs the application object.
QString FontIdentity(const QList<QFont>& fonts);

}  // namespace zemrik
