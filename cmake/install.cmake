# Install rules: program, puzzle maker, puzzles, help, desktop entry, icon.
