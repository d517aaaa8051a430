// Anchors the game library so that it always has at least one object file.
namespace game {
int libraryAnchor = 0;
}
