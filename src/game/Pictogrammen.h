#pragma once

// The little pictures of the main screen, painted at run time so they stay
// crisp and need no image files: at the screen's device pixel ratio, their
// sizes below given in layout pixels. They use QPixmap, so a QGuiApplication
// must already exist when they are called.

#include <QPixmap>

// The six icons of the main screen's icon strip: 42 x 42 pixels each, drawn as a raised grey button.
QPixmap PictogramInfo();        // a key with a paper label tied to it              - "Over ZOVARO"
QPixmap PictogramMuziek();      // a loudspeaker with sound waves                   - "MUZIEK : aan / uit"
QPixmap PictogramMuziek2();     // music notes on a staff                           - "ACHTERGRONDMUZIEK : maak je keuze"
QPixmap PictogramHelp();        // a purple book with a yellow question mark        - "HELP : Uitleg"
QPixmap PictogramInstellen();   // a hammer and a wrench, crossed                   - "INSTELLINGEN"
QPixmap PictogramSluiten();     // an open door with a red arrow going in           - "AFSLUITEN"

// The right and wrong marks: 32 x 32 pixels.
QPixmap GezichtGoed();          // a yellow laughing face on a blue ground
QPixmap GezichtFout();          // the same face, sad, on the same blue ground
