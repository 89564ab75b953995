/*
 * Holds the audio content as lists of strings, which `MusicGroup` reads item by item for the
 * music. Apart from the tap sound, a music list sets its interrupt mode first and then names its
 * files. A sound list is a single file under the name by which it is asked for, and many names
 * share a file.
 */
#include "core/audio/play_list.hpp"

namespace zindle {
namespace {

constexpr const char* tap = "tapsound.wav";
constexpr const char* coin = "coin_drop_4.wav";

// The zero is fixed, so the number must be a single digit: 3 gives `magic_chime_03.wav`.
std::string chime(int number) {
    return "magic_chime_0" + std::to_string(number) + ".wav";
}

// Places count from 1, so `goto:2` returns to the first file and skips the interrupt command. A
// list without `goto` plays once and runs out. The leading command matters because the mode
// carries over from a list that gave way: without it, `blitzPlay` after `mainMenu` would stay in
// the wait mode.
Theme::Lists musicLists() {
    return {
        {"mainMenu", {"interrupt:wait", "zkk/zad_31.wav", "goto:2"}},
        {"gamePlay", {"interrupt:wait", "zkk/zad_32.wav", "zkk/zad_33.wav", "zkk/zad_31.wav", "goto:2"}},
        {"blitzPlay", {"interrupt:break", "zkk/act1.mp3"}},
        {"gameOver", {"interrupt:break", "zkk/game_over.mp3"}},
        {"tapSound", {tap}},
    };
}

// The series of seven run over four chimes and then begin again: `boxHide5` and `getPrize5` use
// chime 0, as `boxHide1` and `getPrize1` do.
Theme::Lists soundLists() {
    return {
        {"tapSound", {tap}},
        {"tapSoundDouble", {tap}},
        {"coinDrop", {coin}},
        {"slash1", {"slash1.wav"}},
        {"slash2", {"slash2.wav"}},
        {"slash3", {"slash3.wav"}},
        {"magicChime00", {chime(0)}},
        {"magicChime01", {chime(1)}},
        {"magicChime02", {chime(2)}},
        {"magicChime03", {chime(3)}},
        {"magicChime04", {chime(4)}},
        {"magicChime05", {chime(5)}},
        {"tapButtonShopGameControl", {tap}},
        {"tapButtonPrizeGameControl", {tap}},
        {"tapButtonStepBackGameControl", {tap}},
        {"tapButtonOptionGameControl", {tap}},
        {"tapButtonAlgoGameControl", {coin}},
        {"boxStoped", {tap}},
        {"boxHide1", {chime(0)}},
        {"boxHide2", {chime(1)}},
        {"boxHide3", {chime(2)}},
        {"boxHide4", {chime(3)}},
        {"boxHide5", {chime(0)}},
        {"boxHide6", {chime(1)}},
        {"boxHide7", {chime(2)}},
        {"laserSound", {"laserrocket2.wav"}},
        {"thunderSound", {"thunder.wav"}},
        {"boomSound", {"wizart3.wav"}},
        {"getPrize1", {chime(0)}},
        {"getPrize2", {chime(1)}},
        {"getPrize3", {chime(2)}},
        {"getPrize4", {chime(3)}},
        {"getPrize5", {chime(0)}},
        {"getPrize6", {chime(1)}},
        {"getPrize7", {chime(2)}},
        {"tapButtonShopGetFreeCoin1", {tap}},
        {"tapButtonShopGetFreeCoin2", {tap}},
        {"tapButtonShopGetFreeCoin3", {tap}},
        {"shopEarnCoin1", {coin}},
        {"shopEarnCoin2", {coin}},
        {"shopEarnCoin3", {coin}},
        {"tapButtonShopClose", {tap}},
        {"tapButtonShopBuyOK", {coin}},
        {"tapButtonShopBuyError", {"slash1.wav"}},
        {"tapButtonShopSellOK", {coin}},
        {"tapButtonShopSellError", {"slash1.wav"}},
        {"tapButtonPopupGemeOverPlay", {tap}},
        {"tapButtonPopupGemeOverContinue", {tap}},
        {"tapButtonPopupGemeOverToMenu", {tap}},
        {"tapButtonPopupGemeOverOpenfeint", {tap}},
        {"tapButtonPopupPauseGameMenu", {tap}},
        {"tapButtonPopupPauseGameClose", {tap}},
        {"tapButtonPopupPauseGameResume", {tap}},
        {"addScoreSound", {"button_16.wav"}},
        {"addScoreSoundWin", {"youwin.wav"}},
    };
}

} // namespace

// The key, not the name, is what `setTheme` is given. The path goes before each file, so
// `zkk/act1.mp3` stands for `sound/zkk/act1.mp3`.
Themes playList() {
    return {
        {"zkk", {.name = "Zindle Kib Kib", .path = "sound/", .music = musicLists(), .sound = soundLists()}}};
}

} // namespace zindle
