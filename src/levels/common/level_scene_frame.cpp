namespace tortelane {}
