// Keeps the content object library non-empty before the game has sources.
