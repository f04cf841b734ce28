namespace wp { void placeholder_app() {} }
