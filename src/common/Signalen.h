#pragma once

// A logout or a shutdown asks the game to stop with SIGTERM, and Ctrl+C in a
// terminal with SIGINT. Either ends the program at once, as the goodbye
// screen's end does: the event loop returns 0. The top ten is on disk already,
// written after every right answer.
//
// Call after the application object is made; a second call changes nothing.
void VangStopsignalen();
