#pragma once

namespace quintaro {

/// Copies of the game that fork() makes, as the desktop's message box is shown in one. A copy holds what the game
/// held, the data folder's lock too, and could outlive the game with it, keeping the next start out.
namespace ForkedCopies {

/// `descriptor` is closed in each copy as it begins. At most a few are.
void CloseInEach(int descriptor);
void StopClosing(int descriptor);

/// While one lives, a copy made by this thread ends with it, and TERM and INT end the game as they end a program that
/// takes no care of them: the game waits on the copy, and could not follow them meanwhile.
class EndWithTheGame {
public:
    EndWithTheGame();
    EndWithTheGame(const EndWithTheGame&) = delete;
    ~EndWithTheGame();
};

}  // namespace ForkedCopies
}  // namespace quintaro
