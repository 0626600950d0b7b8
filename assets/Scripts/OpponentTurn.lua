-- The opponent's turn: a moment to look at the board, the first ready ability if there is
-- one (its card is confirmed by the opponent's own presses), then the roll.
function OpponentsTurn()
    wait(0.5)
    if CheckCanUse() then
        wait_until("AbilityUseFinished")
        wait(0.3)
    end
    RollDice()
end
