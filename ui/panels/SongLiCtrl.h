#pragma once
// The gift panel. So far only its open flag: while it is set, every drop of an item widget is a
// move into the gift box.
class SongLiCtrl {
public:
    static bool isInSongLi;
};
