// The texts, in the order en, ru, ua, de, fr, it, es. "|" breaks a line. The glyph sheets have neither an
// apostrophe nor a Ukrainian i: the wording avoids the first, and the Latin i stands in for the second.
#include "core/settings/text_table.hpp"

namespace zindle {
namespace {

// Shared by the five credits from `bodyProducer` to `bodyComposer`, so a change here shows in all
// of them; `bodySpecialThanks` has texts of its own. The texts are told apart by position alone:
// two of them swapped would still compile and put a language's text under another. The longest,
// "El equipo Zindle", has 16 characters, within the 26 that a line of the credits may take. It
// stands before `entries`, which copies it at compile time.
constexpr TextEntry::Texts theTeam{"The Zindle team", "Команда Zindle", "Команда Zindle",  "Das Zindle-Team",
                                   "Équipe Zindle",   "Il team Zindle", "El equipo Zindle"};

// clang-format off
constexpr auto entries = std::to_array<TextEntry>({
    // Loading and the main menu
    {"Loading", {"Loading", "Загрузка", "Завантаження", "Laden", "Chargement", "Caricamento", "Cargando"}},
    {"Classic", {"Classic", "Играть", "Грати", "Klassisch", "Classique", "Classico", "Clásico"}},
    {"Blitz", {"Blitz", "Блитц", "Блiтц", "Blitz", "Blitz", "Blitz", "Blitz"}},
    {"Options", {"Options", "Настройки", "Настроiки", "Optionen", "Options", "Opzioni", "Opciones"}},
    {"About", {"About", "Об Игре", "Про Гру", "Über", "About", "Сirca", "About"}},
    {"Help", {"Help", "Помощь", "Допомога", "Hilfe", "Aider", "Aiuto", "Ayuda"}},
    {"Play", {"Play", "Играть", "Грати", "Spielen", "Jouer", "Gioca", "Jugar"}},
    {"Continue", {"Continue", "Продолжить", "Продовжити", "Fortsetzen", "Continuer", "Continua",
        "Continuar"}},
    {"yourHighestScore", {"Your best", "Ваш рекорд", "Ваш рекорд", "Dein Rekord", "Ton record",
        "Il tuo record", "Tu récord"}},

    // Continue or new game
    {"rgContinue", {"Continue", "Продолжить", "Продовжити", "Fortsetzen", "Procéder", "Procedere",
        "Proceder"}},
    {"rgNewGame", {"New Game", "Новая игра", "Нова гра", "Neues Spiel", "Nouveau Jeu", "Nuovo Gioco",
        "Nuevo Juego"}},
    {"rgInviteFriend", {"Invite Friends", "Друзья", "Друзi", "Freunde", "Amis", "Amici", "Amigos"}},
    {"rgPlayOnline", {"Play Online", "Войти", "Вiйти", "Login", "Login", "Gioca Online", "Jugar Online"}},

    // Options. The hint button names what a tap on it does.
    {"LabelSound", {"Sound", "Звуки", "Звукi", "Klang", "Sonner", "Suono", "Sonido"}},
    {"LabelMusic", {"Music", "Музыка", "Музика", "Musik", "Musique", "Musica", "Música"}},
    {"osHintOn", {"Hint On", "Совет вкл.", "Рада вкл.", "Hinweise an", "Inclure", "Includere", "Incluir"}},
    {"osHintOff", {"Hint Off", "Совет выкл.", "Рада вимк.", "Hinweise aus", "Exclure", "Escludere",
        "Excluir"}},

    // How to play: at most 4 lines of 18 characters
    {"howToPlay", {"How to Play", "Как играть", "Як грати", "Spielregeln", "Comment jouer", "Come si gioca",
        "Cómo jugar"}},
    {"textHelpPart1", {"Swipe to slide|a run of sweets|across the board",
        "Сдвиньте пальцем|ряд конфет|по полю", "Зсуньте пальцем|ряд цукерок|по полю",
        "Wische, um eine|Reihe Bonbons|zu verschieben", "Glisse le doigt|pour pousser une|file de bonbons",
        "Scorri il dito|per spostare una|fila di caramelle",
        "Desliza el dedo|para mover una|fila de dulces"}},
    {"textHelpPart2", {"Join four or more|of one colour|to clear them",
        "Четыре и больше|одного цвета|рядом исчезают", "Чотири чи бiльше|одного кольору|поруч зникають",
        "Vier oder mehr|einer Farbe|lösen sich auf",
        "Réunis-en quatre|ou plus de même|couleur pour|les effacer",
        "Uniscine quattro|o più dello stesso|colore per|eliminarle",
        "Junta cuatro o más|del mismo color|para eliminarlos"}},

    // Credits: lines of at most 26 characters
    {"titleProducer", {"Production", "Продюсирование", "Продюсування", "Produktion", "Production",
        "Produzione", "Producción"}},
    {"bodyProducer", theTeam},
    {"titleDirector", {"Game Design", "Дизайн игры", "Дизайн гри", "Spieldesign", "Conception", "Ideazione",
        "Diseño del juego"}},
    {"bodyDirector", theTeam},
    {"titleDeveloper", {"Programming", "Программирование", "Програмування", "Programmierung",
        "Programmation", "Programmazione", "Programación"}},
    {"bodyDeveloper", theTeam},
    {"titleIllustrator", {"Art", "Графика", "Графiка", "Grafik", "Graphismes", "Grafica", "Gráficos"}},
    {"bodyIllustrator", theTeam},
    {"titleComposer", {"Music and Sound", "Музыка и звук", "Музика та звук", "Musik und Ton",
        "Musique et sons", "Musica e suoni", "Música y sonido"}},
    {"bodyComposer", theTeam},
    {"titleSpecialThanks", {"Special Thanks", "Благодарности", "Подяки", "Besonderer Dank", "Remerciements",
        "Ringraziamenti", "Agradecimientos"}},
    {"bodySpecialThanks", {"The Comfortaa font|The FluidR3 sound font|And you, for playing!",
        "Шрифт Comfortaa|Банк звуков FluidR3|И вам за игру!",
        "Шрифт Comfortaa|Банк звукiв FluidR3|Та вам за гру!",
        "Die Schrift Comfortaa|Die Klangbank FluidR3|Und dir fürs Spielen!",
        "La police Comfortaa|La banque de sons FluidR3|Et toi, merci de jouer!",
        "Il carattere Comfortaa|Il banco di suoni FluidR3|E a te che giochi!",
        "La fuente Comfortaa|Los sonidos de FluidR3|Y a ti, por jugar!"}},

    // The shop
    {"Shop", {"Shop", "Магазин", "Крамниця", "Laden", "Boutique", "Negozio", "Tienda"}},
    {"Bonus", {"Bonus", "Бонусы", "Бонуси", "Bonus", "Bonus", "Bonus", "Premios"}},
    {"Buy", {"Buy", "Купить", "Купити", "Kaufen", "Acheter", "Compra", "Comprar"}},
    {"Sell", {"Sell", "Продать", "Продати", "Verkaufen", "Vendre", "Vendi", "Vender"}},
    {"coin", {"coin", "монета", "монета", "Münze", "pièce", "moneta", "moneda"}},
    {"coins", {"coins", "мон.", "мон.", "Münzen", "pièces", "monete", "monedas"}},
    {"StepBack", {"Step Back", "Отмена хода", "Крок назад", "Zug zurück", "Retour", "Annulla mossa",
        "Paso atrás"}},
    {"StepBacks", {"Step Backs", "Ходов назад", "Крокiв назад", "Züge zurück", "Retours", "Passi indietro",
        "Pasos atrás"}},
    {"Pretzel", {"Pretzel", "Крендель", "Крендель", "Brezel", "Bretzel", "Pretzel", "Pretzel"}},
    {"Love", {"Love", "Сердце", "Серце", "Herz", "Amour", "Cuore", "Corazón"}},
    {"PiggyBank", {"Piggy Bank", "Копилка", "Скарбничка", "Sparschwein", "Tirelire", "Salvadanaio",
        "Hucha"}},
    {"Cherry", {"Cherry", "Вишня", "Вишня", "Kirsche", "Cerise", "Ciliegia", "Cereza"}},
    {"Star", {"Star", "Звезда", "Зiрка", "Stern", "Étoile", "Stella", "Estrella"}},

    // The game's bars: at most 10 characters
    {"Menu", {"Menu", "Меню", "Меню", "Menü", "Menu", "Menu", "Menú"}},
    {"btMenu", {"Menu", "Меню", "Меню", "Menü", "Menu", "Menu", "Menú"}},
    {"blzPause", {"Pause", "Пауза", "Пауза", "Pause", "Pause", "Pausa", "Pausa"}},
    {"btStepBack", {"Step Back", "Ход назад", "Крок назад", "Zurück", "Retour", "Indietro", "Deshacer"}},
    {"Market", {"Market", "Магазин", "Крамниця", "Markt", "Boutique", "Negozio", "Tienda"}},
    {"brMarket", {"Market", "Магазин", "Крамниця", "Markt", "Boutique", "Negozio", "Tienda"}},

    // Praise
    {"Perfect", {"Perfect", "Идеально", "Бездоганно", "Perfekt", "Parfait", "Perfetto", "Perfecto"}},
    {"Excellent", {"Excellent", "Отлично", "Чудово", "Exzellent", "Excellent", "Eccellente", "Excelente"}},
    {"Superior", {"Superior", "Превосходно", "Неймовiрно", "Großartig", "Superbe", "Superbo", "Soberbio"}},
    {"Majestic", {"Majestic", "Великолепно", "Велично", "Grandios", "Majestueux", "Maestoso", "Majestuoso"}},
    {"Divine", {"Divine", "Божественно", "Божественно", "Göttlich", "Divin", "Divino", "Divino"}},
    {"Fantastic", {"Fantastic", "Фантастика", "Фантастика", "Fantastisch", "Fantastique", "Fantastico",
        "Fantástico"}},

    // Game over and pause
    {"GameOver", {"Game Over", "Конец игры", "Кiнець гри", "Spiel vorbei", "Partie finie", "Fine partita",
        "Fin del juego"}},
    {"Score", {"Score", "Счёт", "Рахунок", "Punkte", "Score", "Punti", "Puntos"}},
    {"YouHave", {"You have", "У вас", "У вас", "Du hast", "Tu as", "Hai", "Tienes"}},
    {"PlayAgain", {"Play Again", "Ещё раз", "Ще раз", "Noch mal", "Rejouer", "Rigioca", "Otra vez"}},
    {"GamePaused", {"Game Paused", "Пауза", "Пауза", "Spielpause", "Jeu en pause", "In pausa", "En pausa"}},
    {"Resume", {"Resume", "Продолжить", "Продовжити", "Weiter", "Reprendre", "Riprendi", "Reanudar"}},

    // The friends' board.
    {"Connecting", {"Connecting", "Подключение", "Пiдключення", "Verbinde", "Connexion", "Connessione",
        "Conectando"}},
    {"networkError", {"Network error", "Ошибка сети", "Помилка мережi", "Netzwerkfehler", "Erreur réseau",
        "Errore di rete", "Error de red"}},
    {"checkNetworkConnection", {"Please check your connection", "Проверьте подключение к сети",
        "Перевiрте пiдключення до мережi", "Bitte prüfe deine Verbindung", "Vérifie ta connexion",
        "Controlla la connessione", "Comprueba tu conexión"}},
    {"Share", {"Share", "Поделиться", "Поширити", "Teilen", "Partager", "Condividi", "Compartir"}},
    {"fbShareTextInGame", {"Your best: {hScore}|Tell your friends!",
        "Ваш рекорд: {hScore}|Расскажите друзьям!", "Ваш рекорд: {hScore}|Скажiть друзям!",
        "Dein Rekord: {hScore}|Zeig ihn Freunden!", "Ton record: {hScore}|Dis-le à tes amis!",
        "Record: {hScore}|Dillo agli amici!", "Tu récord: {hScore}|Díselo a tus amigos!"}},
    {"yourScoreSharedOnYourWall", {"Your score is on your wall", "Ваш счёт на вашей стене",
        "Ваш рахунок у вашiй стрiчцi", "Deine Punkte stehen auf deiner Pinnwand",
        "Ton score est sur ton mur", "Il tuo punteggio è in bacheca", "Tu puntuación está en tu muro"}},
    {"fbYouAchPosted", {"Your score has been posted on your wall.",
        "Ваш результат опубликован на вашей стене.", "Ваш результат додано до вашої стрiчки.",
        "Dein Ergebnis steht jetzt auf deiner Pinnwand.", "Ton score a été publié sur ton mur.",
        "Il tuo punteggio è stato pubblicato in bacheca.", "Tu puntuación se ha publicado en tu muro."}},
    {"fbInviteFriendAlertMess", {"Your invitation is on its way to {friendName}.",
        "{friendName} получит ваше приглашение.", "{friendName} отримає ваше запрошення.",
        "Deine Einladung an {friendName} ist unterwegs.", "{friendName} va recevoir ton invitation.",
        "{friendName} riceverà il tuo invito.", "{friendName} recibirá tu invitación."}},
    {"fbInviteFriend", {"Invite", "Позвать", "Запросити", "Einladen", "Inviter", "Invita", "Invitar"}},
    {"myFriends", {"My Friends", "Мои друзья", "Мої друзi", "Meine Freunde", "Mes amis", "I miei amici",
        "Mis amigos"}},
});
// clang-format on

} // namespace

// Gives a view of the table, not a copy. `entries` has static storage, so the view stays valid for
// as long as the program runs. The rows come in the order they are written, grouped by screen and
// not sorted by key, so a binary search over them would miss entries. `std::to_array` counts the
// rows, so a new one needs no size changed. Names in braces, such as {hScore} and {friendName},
// stand unfilled in all seven texts of their entries, and a reworded text has to keep them spelled
// the same.
std::span<const TextEntry> localeLanguage() {
    return entries;
}

} // namespace zindle
